columns=account,number,amount,date,payee,action
widths=12,10,12,8,40,1
separator=none
date=YYYYMMDD
amount=implied
line-end=lf
